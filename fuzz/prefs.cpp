// ~/.corvane.json as read at start: what loads must save and load again as
// the same record, and save to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "config/prefs_json.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    config::Prefs loaded = config::defaultPrefs();
    if (!config::detail::decode(std::string_view(reinterpret_cast<const char*>(data), size),
                                loaded))
        return 0;
    const std::string saved = config::detail::encode(loaded);
    config::Prefs reloaded;  // the zero record: every field must come from the file
    check(config::detail::decode(saved, reloaded).has_value(), "a saved file loads");
    check(reloaded == loaded, "save then load gives the same record");
    check(config::detail::encode(reloaded) == saved, "saving again gives the same bytes");
    return 0;
}
