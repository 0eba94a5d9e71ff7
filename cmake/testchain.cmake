# build/mosVantrel-testchain: writes private test-network chains as block files for
# -loadblock (coins paid to a key of the user's wallet, or the mined chains of the tests).
# It mines with the tests' chain fixture, so it links the test support's fixture source.
add_executable(mosVantrel-testchain
  "${CMAKE_SOURCE_DIR}/tools/testchain.cpp"
  "${CMAKE_SOURCE_DIR}/tests/common/chain_fixture.cpp")
target_include_directories(mosVantrel-testchain PRIVATE "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(mosVantrel-testchain PRIVATE mosvantrel_core GTest::gtest)
target_compile_options(mosVantrel-testchain PRIVATE ${MOSVANTREL_WARNINGS})
