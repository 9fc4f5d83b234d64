# The program file's icon on Windows: the window icon, turned into an .ico at build time by
# icoutils' icotool, and linked in as a resource.
find_program(VIDOMA_ICOTOOL icotool)
if(VIDOMA_ICOTOOL)
    # At the top of the build, where the installer takes it from.
    set(vidoma_ico ${PROJECT_BINARY_DIR}/vidoma.ico)
    add_custom_command(OUTPUT ${vidoma_ico}
        COMMAND ${VIDOMA_ICOTOOL} -c -o ${vidoma_ico} ${PROJECT_SOURCE_DIR}/content/pictures/shell/telephone.png
        DEPENDS ${PROJECT_SOURCE_DIR}/content/pictures/shell/telephone.png
        VERBATIM)
    file(CONFIGURE OUTPUT vidoma.rc CONTENT "IDI_ICON1 ICON \"@vidoma_ico@\"\n" @ONLY)
    set(vidoma_rc ${CMAKE_CURRENT_BINARY_DIR}/vidoma.rc)
    set_source_files_properties(${vidoma_rc} PROPERTIES OBJECT_DEPENDS ${vidoma_ico})
    target_sources(vidoma PRIVATE ${vidoma_rc})
else()
    message(WARNING "icotool (icoutils) not found: vidoma.exe is built without its icon")
endif()
