// The shared procedures that the menus of every window call: outside
// programs, opening pictures, web pages and the overlay discs' menus.
#pragma once

#include <QString>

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

// The page routing of the overlay menus and of the spot guides' information
// pages. False, after its warning, while no document viewer is set up
// (OthCheck0 is not "1").
bool PageOutputAvailable();
enum class PageRoute { Shown, NoBrowserName, BrowserFailed };
// Shows page in the built-in page viewer (DocOption "0") or in the browser
// named by WWWname, the page as its one argument; warns of its own failures.
PageRoute ShowPage(const QString& page);

}  // namespace General
