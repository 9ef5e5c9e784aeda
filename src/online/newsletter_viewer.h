#pragma once

// The newsletter viewer of the Help tab lies over the tab's buttons and
// lines while it shows: what it covers is out of sight (not clickable under
// it) until "Close Window" closes it and brings them back.
namespace qv {

class OnlineServices;

void ShowNewsletterViewer(OnlineServices& online);
void BringBackUnderNewsletter(OnlineServices& online);

} // namespace qv
