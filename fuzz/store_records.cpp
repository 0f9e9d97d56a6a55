// The store's decrypted text: records that load must save and load again
// unchanged, and save to the same bytes, or a store would drift on every save.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.h"
#include "store/records_json.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto loaded =
        store::detail::decodeAccounts(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!loaded) return 0;
    const std::string saved = store::detail::encodeAccounts(*loaded);
    const auto reloaded = store::detail::decodeAccounts(saved);
    check(reloaded.has_value(), "saved records load");
    check(*reloaded == *loaded, "save then load gives the same records");
    check(store::detail::encodeAccounts(*reloaded) == saved, "saving again gives the same bytes");
    return 0;
}
