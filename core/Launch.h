// The web and mail endpoints that the help menu and the about box open, and
// the names of the opening pictures on the card. The procedures themselves
// are declared in core/CoreCommands.h.
#pragma once

#include <QString>

namespace General {

// The maker's home page, the program's own page and the author's mail box.
inline const QString HomePageUrl = QStringLiteral("https://www.example.com/");
inline const QString SupportPageUrl = QStringLiteral("https://www.example.com/trelliswick/");
inline const QString MailAddress = QStringLiteral("trelliswick@example.com");
inline const QString MailToUrl = QStringLiteral("mailto:trelliswick@example.com");

// Index 0 morning, 1 day, 2 night, 3 late night: the picture in the root of
// the card folder; its templates in the program folder are the stem +
// "_wide.gif" (448 x 240) or "_norm.gif" (320 x 240).
QString OpeningPictureName(int index);
QString OpeningTemplateName(int index, bool wide);

}  // namespace General
