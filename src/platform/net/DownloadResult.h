#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace pc {

// The outcome of one transfer or file read, filled off the request and handed over whole.
struct DownloadResult {
    /// Empty on success.
    std::string error;
    /// HTTP status of the final response; 0 for files and when no response came.
    long status = 0;
    std::string body;
    std::shared_ptr<const Image> image;
    bool fromCache = false;

    /// Decodes the body of a successful result as a picture; a bad picture makes it an error.
    void DecodeImage(std::size_t maxPixels);
};

}  // namespace pc
