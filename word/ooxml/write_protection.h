#pragma once
// The write password in a package's settings: a salted SHA-512 hash of the
// password, iterated, from which the password cannot be read back.
#include "word/model/model_data.h"
#include "word/model/text.h"

namespace word::ooxml {

// A fresh record for the password (a new salt each time).
model::WriteProtectionData MakeWriteProtection(const Text& password);

// True when the password is the one the record was made from. A record of an
// algorithm not checked here, or a damaged one, matches no password.
bool WritePasswordMatches(const model::WriteProtectionData& protection, const Text& password);

}  // namespace word::ooxml
