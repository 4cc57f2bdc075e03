#pragma once

// Date and time stamps as text.
namespace GeneralMethods {

}  // namespace GeneralMethods
