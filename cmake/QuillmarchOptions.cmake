# Compile options shared by every target of the game.
add_library(qm_options INTERFACE)
target_compile_options(qm_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
# CI fails on a warning, so none lands unseen; a developer's build only warns.
if(QM_WERROR)
  target_compile_options(qm_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # The game keeps its text as CP932 bytes, as it stores and measures it.
  target_compile_options(qm_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-finput-charset=UTF-8 -fexec-charset=CP932>)
endif()
target_include_directories(qm_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# One static library per subsystem folder; an empty folder is an interface library
# until its first source arrives.
function(qm_subsystem_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*/*.cpp ${folder}/*/*/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC qm_options ${ARGN})
    # Half of a unit's compile time is the headers it parses; compiled sixteen
    # to a unit, a cold build parses them a sixteenth as often, while a change
    # rebuilds no more than sixteen files (some ten seconds).
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE qm_options ${ARGN})
  endif()
endfunction()
