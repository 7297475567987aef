# Part of `cmake --install`: CMAKE_INSTALL_PREFIX is the prefix of this installation, and DESTDIR,
# when set, the staging folder in front of it. Makes the links <prefix>/bin/vastrel,
# <prefix>/bin/vastrel-tool and <prefix>/bin/vastrel-screen to the programs in the program folder (relative, so the tree can be
# moved as a whole; each program finds its folder through the link) and the desktop entry that
# starts the program through its link.
set(bin_dir "${CMAKE_INSTALL_PREFIX}/${vastrel_bin_dir}")
set(launcher "${bin_dir}/vastrel")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${bin_dir}")
foreach(program vastrel vastrel-tool vastrel-screen)
  file(RELATIVE_PATH link_target "${bin_dir}" "${CMAKE_INSTALL_PREFIX}/${vastrel_program_dir}/${program}")
  message(STATUS "Installing: $ENV{DESTDIR}${bin_dir}/${program} -> ${link_target}")
  file(CREATE_LINK "${link_target}" "$ENV{DESTDIR}${bin_dir}/${program}" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${bin_dir}/${program}")
endforeach()

set(desktop_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${vastrel_data_dir}/applications/${vastrel_app_id}.desktop")
message(STATUS "Installing: ${desktop_entry}")
configure_file("${vastrel_desktop_template}" "${desktop_entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop_entry}")
