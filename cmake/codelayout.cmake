# On Linux the functions a learner's start runs up to the main menu are laid out together at the
# front of the program's code, next to the table of calls into the libraries, and those the
# exercises run together at its end, as app/startup-order.txt lists them (made by
# tools/startup-order.sh). The system brings a program's code into memory in runs of pages:
# scattered among the rest, the few functions a start runs would bring in most of it.
#   vidoma_lay_out_code(TARGET)   links TARGET so laid out
option(VIDOMA_LAY_OUT_CODE "Lay out the code the start and the exercises run apart from the rest (Linux)" ON)
add_library(vidoma_code_layout INTERFACE)
set(VIDOMA_CODE_LAID_OUT OFF)
if(VIDOMA_LAY_OUT_CODE AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND NOT VIDOMA_SANITIZE AND NOT VIDOMA_FUZZ)
    set(VIDOMA_CODE_LAID_OUT ON)
    # A function in a section of its own is what the linker can move.
    target_compile_options(vidoma_code_layout INTERFACE -ffunction-sections)

    set(order ${PROJECT_SOURCE_DIR}/app/startup-order.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${order})
    file(STRINGS ${order} lines REGEX "^[^#]")
    set(group)
    set(start)
    set(exercises)
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[(start|exercises)\\]$")
            set(group ${CMAKE_MATCH_1})
        elseif(group)
            # A complete-object constructor or destructor is an alias of the base-object one,
            # whose name its section bears.
            string(REGEX REPLACE "([CD])1E" "\\12E" base "${line}")
            string(APPEND ${group}
                   "    *(.text.${line} .text.startup.${line} .text.hot.${line} .text.${base})\n")
        endif()
    endforeach()

    # Output sections of their own, put before and after the rest of the code: the linker's own
    # script stays as it is.
    set(VIDOMA_CODE_SCRIPT ${PROJECT_BINARY_DIR}/startup-order.ld)
    file(CONFIGURE OUTPUT ${VIDOMA_CODE_SCRIPT} @ONLY CONTENT
"/* Made by CMake from app/startup-order.txt. */
SECTIONS
{
  .text.start :
  {
    /* The start's first instructions, the C runtime's, in its own unnamed section. */
    *Scrt1.o(.text)
    *crt1.o(.text)
${start}  }
}
INSERT BEFORE .text;
SECTIONS
{
  .text.exercises :
  {
${exercises}  }
}
INSERT AFTER .text;
/* The finer drawings, which only a screen of device-pixel ratio 2 reads, apart from the data the
   start reads, next to the unwinding tables, which only an exception reads. */
SECTIONS
{
  .rodata.doubled : { *qrc_doubledpictures.cpp.o(.rodata .rodata.*) }
}
INSERT AFTER .rodata;
")

    # The relocations the loader applies to the program's own addresses, packed: a start reads
    # every one of them.
    include(CheckLinkerFlag)
    check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" VIDOMA_HAVE_PACKED_RELOCS)
endif()

function(vidoma_lay_out_code target)
    if(VIDOMA_CODE_LAID_OUT)
        target_link_options(${target} PRIVATE "LINKER:-T,${VIDOMA_CODE_SCRIPT}")
        if(VIDOMA_HAVE_PACKED_RELOCS)
            target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
        endif()
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VIDOMA_CODE_SCRIPT})
    endif()
endfunction()
