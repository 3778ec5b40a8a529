# Installs the build tree into a scratch prefix and uses it as a host and a
# translator would: the files are where the package says, qzcheck reads the
# installed data, and a project outside the tree finds the package, builds
# a host against the installed header and looks a message up.
#
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch dir>
#         -DC_COMPILER=<cc> -DC_FLAGS=<flags> -P install_test.cmake
#
# The consumer is built with the build tree's C compiler and flags, so that a
# sanitizer build's host loads its instrumented modules.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

foreach(file include/qzmsg.h bin/qzcc bin/qzcheck bin/qzmsg
             share/qzmsg/checker-data/expected-figures.tsv
             lib/cmake/qzmsg/qzmsgConfig.cmake)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB modules ${prefix}/lib*/qzmsg/k9w3*.so)
list(LENGTH modules count)
if(NOT count EQUAL 13)
  message(FATAL_ERROR "${count} modules installed, not 13: ${modules}")
endif()

# qzcheck finds its data beside itself: a data file taken from the
# installed copy is missed, whatever the source tree holds.
run(${prefix}/bin/qzcheck check --reference ${SOURCE}/catalogs/en)
file(RENAME ${prefix}/share/qzmsg/checker-data/severity-words.tsv
     ${WORK}/severity-words.tsv)
execute_process(COMMAND ${prefix}/bin/qzcheck check
                        --reference ${SOURCE}/catalogs/en
                RESULT_VARIABLE status ERROR_VARIABLE err)
file(RENAME ${WORK}/severity-words.tsv
     ${prefix}/share/qzmsg/checker-data/severity-words.tsv)
if(status EQUAL 0 OR NOT err MATCHES "share/qzmsg/checker-data/severity-words.tsv")
  message(FATAL_ERROR "qzcheck did not read the installed data:\n${err}")
endif()

run(${CMAKE_COMMAND} -S ${SOURCE}/tests/install_consumer -B ${WORK}/consumer
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_C_COMPILER=${C_COMPILER}
    "-DCMAKE_C_FLAGS=${C_FLAGS}"
    -DEXAMPLE_HOST_SOURCE=${SOURCE}/examples/host.c)
run(${CMAKE_COMMAND} --build ${WORK}/consumer)
file(READ ${WORK}/consumer/module_dir.txt module_dir)
run(${WORK}/consumer/consumer_host ${module_dir}/k9w3fr.so 159/572)
if(NOT out STREQUAL "Test de H0 : Kappa = 0\n")
  message(FATAL_ERROR "the installed French module said: ${out}")
endif()
file(REMOVE_RECURSE ${WORK})
