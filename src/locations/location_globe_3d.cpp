// The Location tab's "Show 3D Globe": the globe or the flat map for Globe42.
#include "shell/app_state.h"
#include "shell/main_window.h"

void TForm1::JvToolbutton39Click(QObject*)
{
    qv::AppState& state = qv::State();
    if (state.Options.LocationGlobe3D) {
        // Centred on the city the Location tab shows; at start that is home.
        Globe42.ProjectionClass = qv::SphericalProjection;
        Globe42.SetCentre(state.Home.HomeLatitude, -state.Home.HomeLongitude);
    } else {
        Globe42.ProjectionClass = qv::MercatorProjection;
    }
    Globe42.Redraw();
}
