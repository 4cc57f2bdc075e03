# With Ninja, CMake 3.25's moc step only reruns when a file it already scanned
# changes, so a new Q_OBJECT header that a glob picks up in an existing build
# folder is never moc'ed ("undefined reference to vtable"). When a target's
# source list differs from the one recorded at the last configure, removing
# the moc step's timestamp makes Ninja run it again.
function(halvoren_rerun_moc_on_new_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(record ${binary_dir}/${target}_sources.txt)
  string(REPLACE ";" "\n" listed "${sources}")
  set(previous "")
  if(EXISTS ${record})
    file(READ ${record} previous)
  endif()
  if(NOT previous STREQUAL listed)
    file(REMOVE ${binary_dir}/${target}_autogen/timestamp)
    file(WRITE ${record} "${listed}")
  endif()
endfunction()
