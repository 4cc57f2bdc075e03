#pragma once

// Yes/no and OK/cancel questions through the modal-dialog channel.
namespace GeneralMethods {

}  // namespace GeneralMethods
