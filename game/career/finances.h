// The finance screen's three choices for the stable: the training equipment and the health
// care whose prices this month's bills carry, and the advertising offers.
#pragma once

// ChosenKit := KitCursor (0 when out of range), billed as this month's equipment.
void ChooseKit();
// The whole sponsorship of the slot's offer is paid now; later months pay nothing more.
void AcceptAdvert(int slot);
// ChosenHealth := HealthCursor (0 when out of range), billed as this month's health care.
void ChooseHealth();
