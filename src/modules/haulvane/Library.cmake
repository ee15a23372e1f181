# The haulage module: its map support so far (the aerial tile set the host wires to the install's cache),
# the frame of its wire contracts, the parties, places, reference directories and terminals, the map
# pins, road features, service areas and zones, the operations records (containers and their lifecycle,
# trips, appointments, drivers, equipment, yards), the price list (charge lines and their rating,
# rates, tariffs, shipping lines, lanes) and the commercial records (quotes, bookings, orders, billing,
# the dispatch board and its rules).
qx_library(modules-haulvane DIR modules/haulvane DEPS host application tirsane base SANITIZERS address)
# Its pages and settings read the design contracts of contracts/haulvane/.
qx_carried_contracts(haulvane)
