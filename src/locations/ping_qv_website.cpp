// Whether the program's web site answers, by the online services' test of
// the site the news index names; no site named, no connection tried.
#include "online/online_services.h"
#include "shell/main_window.h"

void TForm1::PingQVWebsite()
{
    qv::OnlineServices& services = online();
    services.PingQVWebsite();
    InternetReachable = services.InternetReachable;
}
