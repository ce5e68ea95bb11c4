#pragma once
#include <cstddef>

#include "platform/net/LocalFile.h"
#include "platform/render/Image.h"

namespace pc {

// Limits for every download. A request takes the options in force when it starts.
struct DownloadOptions {
    /// Milliseconds to wait for the connection (TCP and TLS); default 10 s.
    long connectTimeoutMs = 10000;
    /// A transfer slower than this many bytes per second for lowSpeedSeconds is aborted; default 1.
    long lowSpeedBytesPerSecond = 1;
    /// Seconds below lowSpeedBytesPerSecond before the abort; default 15 (whole seconds only).
    long lowSpeedSeconds = 15;
    /// Milliseconds for the whole transfer, 0 for no limit; default 120 s (a trickle just above the
    /// low-speed limit would otherwise last for ever).
    long totalTimeoutMs = 120000;
    /// Redirects followed before the request fails; default 5.
    long maxRedirects = 5;
    /// Largest body accepted, in bytes, for downloads, files and cached bundles; default 32 MiB.
    std::size_t maxBodyBytes = LocalFile::MaxBytes;
    /// Largest picture accepted, in pixels (width times height); default the content's cap.
    std::size_t maxImagePixels = Image::MaxPixels;
};

}  // namespace pc
