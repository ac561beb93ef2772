include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/rvxip)
install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS rvxip rvxcore EXPORT rvxip)
install(EXPORT rvxip NAMESPACE rvxip:: FILE rvxipConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(rvxipConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/rvxipConfigVersion.cmake DESTINATION ${package_folder})

# The file finds its prefix from its own place, so that `cmake --install --prefix` works. The prefix has no trailing
# slash, which would double the one before lib in every path built on it.
file(RELATIVE_PATH pkgconfig_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/+$" "" pkgconfig_to_prefix "${pkgconfig_to_prefix}")
configure_file(cmake/rvxip.pc.in rvxip.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rvxip.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# MSVC makes its import libraries from the lists of exports that the linker writes beside each DLL.
if(WIN32)
  foreach(library rvxip rvxcore)
    target_link_options(${library} PRIVATE LINKER:--output-def,${PROJECT_BINARY_DIR}/${library}.def)
    install(FILES ${PROJECT_BINARY_DIR}/${library}.def TYPE BIN)
  endforeach()
endif()
