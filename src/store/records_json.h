#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/db.h"
#include "util/error.h"

// The store's plaintext: a compact JSON array with one object per record.
namespace corvane::store::detail {

std::string encodeAccounts(const std::vector<AccountDetails>& accounts);
util::Result<std::vector<AccountDetails>> decodeAccounts(std::string_view plain);

}  // namespace corvane::store::detail
