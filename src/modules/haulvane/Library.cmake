# The haulage module: its map support so far (the aerial tile set the host wires to the install's cache),
# the frame of its wire contracts, the parties, places, reference directories and terminals, the map
# pins, road features, service areas and zones, the operations records (containers and their lifecycle,
# trips, appointments, drivers, equipment, yards), the price list (charge lines and their rating,
# rates, tariffs, shipping lines, lanes) and the commercial records (quotes, bookings, orders, billing,
# the dispatch board and its rules).
qx_library(modules-haulvane DIR modules/haulvane DEPS host application tirsane base SANITIZERS address)
# Its pages and settings read the design contracts of contracts/haulvane/.
qx_carried_contracts(haulvane)
# The wire declarations instantiate the serialiser for every record of the module: in one unity unit
# they were the sanitizer build's longest step (about 2 GB and several minutes), so each compiles alone
# and the cores share them.
file(GLOB _haulvane_wire CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/contracts/Haulvane*Wire.cpp)
set_source_files_properties(${_haulvane_wire} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# The user edition's walk in the haulage screens' tests composes Accounting beside the module and needs
# Accounting's scripted book too.
if(TARGET modules-haulvane-screens_tests)
  target_link_libraries(modules-haulvane-screens_tests PRIVATE modules-accounting_test_support)
endif()
