/*
 * Widens a SelectAction to a UserAction by moving its active record across.
 */
#include "vocab/user_action.hpp"

namespace ovrid_gui::vocab {

UserAction to_user_action(vocab::SelectAction action) {
  return std::visit([](auto&& request) -> UserAction { return std::move(request); }, std::move(action));
}

}  // namespace ovrid_gui::vocab
