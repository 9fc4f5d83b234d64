# What Windows shows of vidoma.exe: its icon in every size Explorer and the taskbar ask for,
# made from the desktop icons by icoutils' icotool (the 256-pixel one kept as PNG, as Windows
# stores that size), and its version information. The installer's script gets the same names
# and version from installer-info.nsh. Included where the program is made; the icon and the
# installer's names go to the top of the build, where build.sh takes them.
set(vidoma_icon_sizes 16 24 32 48 64 128)
set(vidoma_icons)
foreach(size IN LISTS vidoma_icon_sizes)
    list(APPEND vidoma_icons ${PROJECT_SOURCE_DIR}/packaging/icons/vidoma-${size}.png)
endforeach()
set(vidoma_icon_png ${PROJECT_SOURCE_DIR}/packaging/icons/vidoma-256.png)

# FILEVERSION and PRODUCTVERSION take four numbers.
foreach(part MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
        set(vidoma_version_${part} 0)
    else()
        set(vidoma_version_${part} ${PROJECT_VERSION_${part}})
    endif()
endforeach()
set(VIDOMA_VERSION_NUMBERS
    "${vidoma_version_MAJOR},${vidoma_version_MINOR},${vidoma_version_PATCH},${vidoma_version_TWEAK}")
set(VIDOMA_VERSION_DOTTED
    "${vidoma_version_MAJOR}.${vidoma_version_MINOR}.${vidoma_version_PATCH}.${vidoma_version_TWEAK}")

# Windows shows it as the company and the publisher; the package's copyright and metadata
# name the developers so too.
set(VIDOMA_PUBLISHER "The Vidoma! developers")
set(VIDOMA_COPYRIGHT "Copyright 2026 ${VIDOMA_PUBLISHER}")

set(vidoma_rc ${CMAKE_CURRENT_BINARY_DIR}/vidoma.rc)
set(VIDOMA_ICON_RESOURCE "")
find_program(VIDOMA_ICOTOOL icotool)
if(VIDOMA_ICOTOOL)
    set(vidoma_ico ${PROJECT_BINARY_DIR}/vidoma.ico)
    add_custom_command(OUTPUT ${vidoma_ico}
        COMMAND ${VIDOMA_ICOTOOL} -c -o ${vidoma_ico} ${vidoma_icons} --raw=${vidoma_icon_png}
        DEPENDS ${vidoma_icons} ${vidoma_icon_png}
        VERBATIM)
    set(VIDOMA_ICON_RESOURCE "IDI_ICON1 ICON \"${vidoma_ico}\"")
    set_source_files_properties(${vidoma_rc} PROPERTIES OBJECT_DEPENDS ${vidoma_ico})
else()
    message(WARNING "icotool (icoutils) not found: vidoma.exe is built without its icon")
endif()
configure_file(${PROJECT_SOURCE_DIR}/tools/windows/vidoma.rc.in ${vidoma_rc} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/tools/windows/installer-info.nsh.in ${PROJECT_BINARY_DIR}/installer-info.nsh @ONLY)
target_sources(vidoma PRIVATE ${vidoma_rc})
