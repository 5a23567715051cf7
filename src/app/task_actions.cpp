// The start of the one task of the actions that have one, but for the social windows'.

#include "app/task_actions.hpp"

#include <variant>

namespace ovrid_gui::app {

void start_task(App& app, vocab::UserAction& user_action) {
  std::visit(
      [&]<class T>(T& request) {
        if constexpr (has_task<T> && !social_task<T>) start_one_task(app, request);
      },
      user_action.value);
}

}  // namespace ovrid_gui::app
