// The shared procedures that the menus of every window call: outside
// programs, opening pictures, web pages and the overlay discs' menus.
#pragma once

namespace General {

void MapFanStart();
void AtrasStart();
void KisekiStart();
void BinEditStart();
// index: 0 morning, 1 day, 2 night, 3 late night.
void OpeningEdit(int index);
void OpenHomePage();
void OpenSupportPage();
void OpenMailTo();
// index: 0 the guidance-voice disc, 1 the East spot guide, 2 the West spot
// guide, 3 the speed-camera disc.
void OverMenuView(int index);

}  // namespace General
