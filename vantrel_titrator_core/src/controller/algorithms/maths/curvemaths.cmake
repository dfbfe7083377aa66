# vantrel_curvemaths: curve fits of the titration curve, the FIR filter of the sample stores, the
# process-control tables of the titration algorithms and the known-addition model fit.
add_library(vantrel_curvemaths STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pointseries.h
  ${CMAKE_CURRENT_LIST_DIR}/firfilter.h ${CMAKE_CURRENT_LIST_DIR}/firfilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/volumetricmath.h ${CMAKE_CURRENT_LIST_DIR}/volumetricmath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/processcontroltables.h ${CMAKE_CURRENT_LIST_DIR}/processcontroltables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/knownadditionfit.h ${CMAKE_CURRENT_LIST_DIR}/knownadditionfit.cpp
)
target_include_directories(vantrel_curvemaths PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vantrel_curvemaths PUBLIC Qt5::Core Eigen3::Eigen vantrel_release)
