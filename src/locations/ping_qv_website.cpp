// Whether the program's web site answers (the site the news index names;
// with none named, the system's network state).
#include "online/online_services.h"
#include "shell/main_window.h"

void TForm1::PingQVWebsite()
{
    qv::OnlineServices& services = online();
    services.PingQVWebsite();
    InternetReachable = services.InternetReachable;
}
