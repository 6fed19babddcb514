# The instances of the calculator: the instance lock, the role decision, a child's own files,
# closing the children at exit (core, no Qt), and the local sockets between instances (Qt).
# Included from the top-level list so the shell's own list stays with the settings code.
add_library(nubra_instances STATIC
  ${CMAKE_CURRENT_LIST_DIR}/child_instance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_children.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_lock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_message.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_role.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_runtime_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_titles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/peer_credentials.cpp
)
target_include_directories(nubra_instances PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(nubra_instances PUBLIC nubra_platform)

add_library(nubra_instances_qt STATIC
  ${CMAKE_CURRENT_LIST_DIR}/instance_channel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instance_session.cpp
)
set_target_properties(nubra_instances_qt PROPERTIES AUTOMOC ON)
# Qt code keeps UTF-8 literals; every title it uses comes ready-made from nubra_instances.
set_target_properties(nubra_instances_qt PROPERTIES NUBRA_UTF8_LITERALS ON)
target_link_libraries(nubra_instances_qt PUBLIC nubra_instances Qt6::Network)
