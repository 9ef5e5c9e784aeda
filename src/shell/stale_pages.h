#pragma once

#include <bitset>

#include "shell/pages.h"

namespace qv {

// The pages whose content a change of the selected date or of a setting left
// behind while they were out of view. A fill of a page out of view marks the
// page instead of filling it; the page's own catching-up fill then runs when
// the page becomes the current page (whichever way: the tab strip, a key, a
// command, the start-up's saved page) or when something reads its content
// first. Each page has one such fill, so a fill made while the page is in
// view leaves it up to date.
class StalePages {
public:
    // The fill of a page: due now when the page is in view (which leaves it
    // up to date); otherwise the page is marked and the fill is not due.
    bool fillDue(int page, bool inView)
    {
        if (!valid(page))
            return inView;
        stale_.set(std::size_t(page), !inView);
        return inView;
    }
    bool isStale(int page) const { return valid(page) && stale_.test(std::size_t(page)); }
    // True once for a stale page, which is then up to date for its caller's fill.
    bool take(int page)
    {
        if (!isStale(page))
            return false;
        stale_.reset(std::size_t(page));
        return true;
    }

private:
    static bool valid(int page) { return page >= 0 && page < PageCount; }
    std::bitset<PageCount> stale_;
};

} // namespace qv
