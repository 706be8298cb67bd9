# tavren_proto_sources(OUT_VAR PROTOS ...): generates message and gRPC sources for the
# given .proto files (paths relative to proto/) into the build tree.
function(tavren_proto_sources out)
  set(generated)
  foreach(proto IN LISTS ARGN)
    get_filename_component(stem ${proto} NAME_WE)
    get_filename_component(dir ${proto} DIRECTORY)
    set(prefix ${CMAKE_CURRENT_BINARY_DIR})
    if(dir)
      set(prefix ${prefix}/${dir})
    endif()
    set(outs ${prefix}/${stem}.pb.cc ${prefix}/${stem}.pb.h ${prefix}/${stem}.grpc.pb.cc ${prefix}/${stem}.grpc.pb.h)
    add_custom_command(
      OUTPUT ${outs}
      COMMAND ${Protobuf_PROTOC_EXECUTABLE}
        --proto_path=${CMAKE_CURRENT_SOURCE_DIR}
        --cpp_out=${CMAKE_CURRENT_BINARY_DIR}
        --grpc_out=${CMAKE_CURRENT_BINARY_DIR}
        --plugin=protoc-gen-grpc=${GRPC_CPP_PLUGIN}
        ${proto}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${proto}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      COMMENT "protoc ${proto}")
    list(APPEND generated ${prefix}/${stem}.pb.cc ${prefix}/${stem}.grpc.pb.cc)
  endforeach()
  set(${out} ${generated} PARENT_SCOPE)
endfunction()
