# Whole-node tests: Python scripts (Debian's /usr/bin/python3, standard library only) that
# start build/mosVantreld in temporary data directories on free loopback ports. Every
# tests/functional/test_*.py is one CTest test, so the scenarios run in parallel.

# The chains the tests mine come from build/mosVantrel-testchain (cmake/testchain.cmake);
# tests/functional/data/testnet-blocks-2000.dat (2,000 proof-of-work blocks on the
# test-network genesis, 600 s apart) is kept because mining it takes minutes:
# `build/mosVantrel-testchain 2000 <file>` makes it again. testnet-spends-400.dat (400 blocks
# that spend coinbases, `mosVantrel-testchain --spends 400 <file>`) holds signatures with
# random nonces, so test_import_stored_bytes.py's digests belong to that very file.

set(FUNCTIONAL_PYTHON /usr/bin/python3)

# The clock tests preload this into the node to move its wall clock (clock_shift.c).
add_library(clock_shift SHARED "${CMAKE_SOURCE_DIR}/tests/functional/clock_shift.c")
# gettimeofday is declared with a non-null first argument, but callers may pass null.
target_compile_options(clock_shift PRIVATE -Wall -Wextra -Wno-nonnull-compare)
target_link_libraries(clock_shift PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
# The memory tests preload this into the node to refuse its allocations on demand (alloc_fail.c).
add_library(alloc_fail SHARED "${CMAKE_SOURCE_DIR}/tests/functional/alloc_fail.c")
target_compile_options(alloc_fail PRIVATE -Wall -Wextra)
target_link_libraries(alloc_fail PRIVATE Threads::Threads)
# The slow-disk tests preload this into the node to make its syncs and chosen writes wait
# (slow_disk.c).
add_library(slow_disk SHARED "${CMAKE_SOURCE_DIR}/tests/functional/slow_disk.c")
target_compile_options(slow_disk PRIVATE -Wall -Wextra)
target_link_libraries(slow_disk PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
# The power-cut tests preload this into the node to record its writes since each sync, which
# power_cut_util.py takes back after a kill (power_cut.c).
add_library(power_cut SHARED "${CMAKE_SOURCE_DIR}/tests/functional/power_cut.c")
target_compile_options(power_cut PRIVATE -Wall -Wextra)
target_link_libraries(power_cut PRIVATE ${CMAKE_DL_LIBS} Threads::Threads)
set(FUNCTIONAL_LOG_DIR "${CMAKE_BINARY_DIR}/functional-logs")
file(GLOB FUNCTIONAL_SCRIPTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/functional/test_*.py")
foreach(script IN LISTS FUNCTIONAL_SCRIPTS)
  get_filename_component(name "${script}" NAME_WE)
  string(REGEX REPLACE "^test_" "" name "${name}")
  add_test(NAME functional.${name} COMMAND ${FUNCTIONAL_PYTHON} "${script}")
  set_tests_properties(functional.${name} PROPERTIES
    TIMEOUT 300
    SKIP_RETURN_CODE 77
    ENVIRONMENT "MOSVANTRELD=$<TARGET_FILE:mosVantreld>;MOSVANTREL_TESTCHAIN=$<TARGET_FILE:mosVantrel-testchain>;MOSVANTREL_FUNCTIONAL_LOGS=${FUNCTIONAL_LOG_DIR}/${name};MOSVANTREL_QT=$<TARGET_FILE:mosVantrel-qt>;MOSVANTREL_CLOCK_SHIFT_LIB=$<TARGET_FILE:clock_shift>;MOSVANTREL_ALLOC_FAIL_LIB=$<TARGET_FILE:alloc_fail>;MOSVANTREL_SLOW_DISK_LIB=$<TARGET_FILE:slow_disk>;MOSVANTREL_POWER_CUT_LIB=$<TARGET_FILE:power_cut>;MOSVANTREL_SCREENGRAB=$<TARGET_FILE:gui_screengrab>;MOSVANTREL_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots")
endforeach()

# Scenarios that wait for staked blocks (the minter waits a minute with fewer than three
# peers), and those that mine thousands of transactions at real size, need more than the
# default time once the wallet and the minter are built.
foreach(name net_line_payment net_partition net_staking_kills net_staking_only net_staking_refused wallet_stake_listing
        mining_full_blocks mining_rpc_load mining_stake_full_template partition_wallets)
  if(TEST functional.${name})
    set_tests_properties(functional.${name} PROPERTIES TIMEOUT 900)
  endif()
endforeach()
# The longest of them (four minutes, thirteen nodes) starts first, so that a run of the
# whole suite does not end with it running alone.
if(TEST functional.partition_wallets)
  set_tests_properties(functional.partition_wallets PROPERTIES COST 300)
endif()

# The downloads and reorganisations of blocks of real size make their chain (1,500 blocks of
# 16 KB, or 28 blocks up to 1.1 MB, in functional-data/ of the build directory) once per
# build; that takes minutes on a loaded machine, after which each scenario takes well under a
# minute (net_slow_duplicate_requests and net_slow_dead_line, on their slow lines, outlast the
# two minutes after which a request may go to a second peer: some three minutes).
foreach(name net_large_blocks net_line_slow_handler net_fork_large_blocks chain_reorg_loadblock chain_reorg_peer
        chain_reorg_kill index_full_disk net_buffer_options net_descriptor_limit debug_log_rotation_load
        net_slow_duplicate_requests net_slow_dead_line memory_block_receipt power_cut_import
        power_cut_stop wallet_rescan_moving_chain)
  if(TEST functional.${name})
    set_tests_properties(functional.${name} PROPERTIES TIMEOUT 600)
  endif()
endforeach()

# The scenarios on a loaded machine start twice as many busy processes as cores beside their
# nodes: they run alone, so that they load no other test and their nodes meet that load
# only. They may first have to make the chain of blocks of real size.
foreach(name net_loaded_line net_loaded_mesh net_loaded_handshakes stake_minter_pool)
  if(TEST functional.${name})
    set_tests_properties(functional.${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
  endif()
endforeach()
