# Code the build makes from the form descriptions and pictures, with tools/formgen (Python 3, run
# on the machine that builds, also when the program is built for another platform).
vastrel_require_program(VASTREL_PYTHON python3 DEBIAN python3)

set(VASTREL_FORMGEN_DIR ${PROJECT_SOURCE_DIR}/tools/formgen)

# vastrel_add_form(<target> <form.ui> <header>): the form's constructor, made from its description
# (beside which lie the pictures it names), compiled into target; header, as the code includes it
# from the source tree, declares the form's class, which the generator checks against the description.
function(vastrel_add_form target ui header)
  get_filename_component(name ${ui} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.form.cpp)
  file(RELATIVE_PATH ui_in_tree ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${ui})
  file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${VASTREL_PYTHON} ${VASTREL_FORMGEN_DIR}/formgen.py ${PROJECT_SOURCE_DIR} ${ui_in_tree} ${header} ${output}
    DEPENDS ${ui} ${PROJECT_SOURCE_DIR}/${header} ${pictures} ${VASTREL_FORMGEN_DIR}/formgen.py
      ${VASTREL_FORMGEN_DIR}/form_header.py ${VASTREL_FORMGEN_DIR}/embed.py
    COMMENT "Making the form ${name} from ${ui}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# vastrel_embed_pictures(<target> <name> <header> <file>...): the files as the picture resource
# name, declared in header, compiled into target.
function(vastrel_embed_pictures target name header)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${VASTREL_PYTHON} ${VASTREL_FORMGEN_DIR}/embed.py --name ${name} --header ${header} --output ${output} ${ARGN}
    DEPENDS ${ARGN} ${VASTREL_FORMGEN_DIR}/embed.py
    COMMENT "Linking in the pictures of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
