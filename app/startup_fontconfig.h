// fontconfig's start, for the platforms where Qt finds its fonts through fontconfig.
#pragma once

namespace korvane::fc {

// Loads fontconfig's configuration and font list into its current configuration.
void start();

} // namespace korvane::fc
