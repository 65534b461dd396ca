// The application's name and version, set once for every way the program starts.
#pragma once

namespace korvane {

// Gives the running application its name, "Korvane", and the build's version; after the
// application object is made.
void nameApplication();

} // namespace korvane
