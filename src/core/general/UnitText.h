#pragma once

// Imperial and centimetre texts of design values.
namespace GeneralMethods {

}  // namespace GeneralMethods
