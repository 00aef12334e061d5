// What the overlay menu needs of the page viewer (Windows::WWWForm): its
// browser control's Navigate. Loading an open viewer changes nothing, so a
// later request only navigates and brings it forward.
#pragma once

#include <QString>

class IPageViewer {
public:
    virtual ~IPageViewer() = default;
    // Shows the page (a file path) in the viewer's browser control WebBrowser1.
    virtual void Navigate(const QString& page) = 0;
};
