#pragma once

// File-name and text clean-up.
namespace GeneralMethods {

}  // namespace GeneralMethods
