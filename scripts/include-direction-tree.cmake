# Runs the include-direction check on this source tree as a test of its own.
# Included from tests/CMakeLists.txt, which has found Python3 already.
add_test(NAME IncludeDirection.TreeFollowsTheLayers
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-includes.py ${CMAKE_SOURCE_DIR})
