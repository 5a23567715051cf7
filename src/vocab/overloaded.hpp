#pragma once
// One visitor from several lambdas, for std::visit over the application's sum types.

namespace ovrid_gui::vocab {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace ovrid_gui::vocab
