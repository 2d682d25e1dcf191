#pragma once

namespace reports {

// A report laid out in pages for one copy: counted first, then drawn page by page.
class PagedLayout {
public:
    virtual ~PagedLayout() = default;
    virtual int pageCount() const = 0;
    // Draws a page (0 = first) with its heading and footer, on the page the device is at.
    virtual void drawPage(int page) = 0;
};

} // namespace reports
