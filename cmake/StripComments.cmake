# Run by CPack on the staged files just before it packs them. CPack strips the programs with a
# plain strip, which keeps the .comment section that names the compiler; Debian's dh_strip
# removes it too, and so does this, for every program in a bin folder of the staging tree.

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_OSTREVAN_STRIP} --remove-section=.comment ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
