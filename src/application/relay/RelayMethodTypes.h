#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "application/relay/RelayOperation.h"
#include "application/relay/RelayPort.h"
#include "application/relay/RelayTypeSet.h"
#include "base/CancellationToken.h"
#include "base/JsonTypeInfo.h"
#include "base/Task.h"
#include "base/wire/Kinds.h"

namespace application {

namespace relay_detail {

template <class... T>
struct TypeList {};

// `List` with `U` added at its end unless it is there already.
template <class List, class U>
struct AddOnce;
template <class... T, class U>
struct AddOnce<TypeList<T...>, U> {
  using type = std::conditional_t<(std::is_same_v<T, U> || ...), TypeList<T...>, TypeList<T..., U>>;
};

// The types of `U...`, lists among them flattened, added to `List` each once in their order.
template <class List, class... U>
struct Distinct {
  using type = List;
};
template <class List, class U, class... Rest>
struct Distinct<List, U, Rest...> : Distinct<typename AddOnce<List, U>::type, Rest...> {};
template <class List, class... Rest>
struct Distinct<List, TypeList<>, Rest...> : Distinct<List, Rest...> {};
template <class List, class U, class... More, class... Rest>
struct Distinct<List, TypeList<U, More...>, Rest...> : Distinct<List, U, TypeList<More...>, Rest...> {};

template <class T>
struct IsRecordOption : std::false_type {};
// An optional record travels by its record's type, null when absent; an optional of anything else (text,
// a date, an enumeration) is a wire type of its own.
template <base::wire::WireRecord R>
struct IsRecordOption<std::optional<R>> : std::true_type {
  using Record = R;
};

}  // namespace relay_detail

// The type the serialiser writes a value of T with: an optional record is written by its record's type
// (null when absent); everything else by its own.
template <class T>
struct RelayWire {
  using type = T;
};
template <class T>
requires relay_detail::IsRecordOption<T>::value struct RelayWire<T> {
  using type = typename relay_detail::IsRecordOption<T>::Record;
};
template <class T>
using RelayWireOf = typename RelayWire<T>::type;

// What a port method looks like to its relay client: its result and its parameters before the
// cancellation token that ends every one.
template <auto Method>
struct RelayMethod;
template <class Port, class R, class... P, base::Task<R> (Port::*Method)(P...)>
struct RelayMethod<Method> {
  using Result = R;
  using Task = base::Task<R>;
  static constexpr std::size_t Arity = sizeof...(P) - 1;
  template <std::size_t I>
  using Parameter = std::tuple_element_t<I, std::tuple<P...>>;

  // The wire types the method reads and writes (Distinct flattens the result's list of zero or one).
  using ResultTypes =
      std::conditional_t<std::is_void_v<R>, relay_detail::TypeList<>, relay_detail::TypeList<RelayWireOf<R>>>;
  template <class Indices>
  struct Wire;
  template <std::size_t... I>
  struct Wire<std::index_sequence<I...>> {
    using type = relay_detail::TypeList<ResultTypes, RelayWireOf<Parameter<I>>...>;
  };
  using WireTypes = typename Wire<std::make_index_sequence<Arity>>::type;
  // The record its result may lack, in a list of zero or one.
  using RecordOptions = std::conditional_t<relay_detail::IsRecordOption<R>::value,
                                           relay_detail::TypeList<RelayWireOf<R>>, relay_detail::TypeList<>>;
};

template <auto Method, std::size_t I>
using RelayParameterOf = typename RelayMethod<Method>::template Parameter<I>;
template <auto Method>
using RelayTaskOf = typename RelayMethod<Method>::Task;

// The wire types of one relay client class, gathered from its port methods: every type they take or
// answer, each once, looked up in `Json()` when made, and the missing-record form of each optional
// record result.
template <auto Json, auto... Methods>
class RelayMethodTypes {
  template <class Types, class Options>
  struct Tables;
  template <class... T, class... O>
  struct Tables<relay_detail::TypeList<T...>, relay_detail::TypeList<O...>> {
    using Declared = RelayTypeSet<Json, T...>;
    using Optional = std::tuple<base::JsonTypeInfo<std::optional<O>>...>;
    static Optional Options(const Declared& declared) {
      return {OptionalTypeInfo(declared.template Of<O>())...};
    }
  };
  using Table =
      Tables<typename relay_detail::Distinct<relay_detail::TypeList<>,
                                             typename RelayMethod<Methods>::WireTypes...>::type,
             typename relay_detail::Distinct<relay_detail::TypeList<>,
                                             typename RelayMethod<Methods>::RecordOptions...>::type>;

 public:
  RelayMethodTypes() : options_(Table::Options(declared_)) {}

  // The type a value of T is written with.
  template <class T>
  const base::JsonTypeInfo<RelayWireOf<T>>& Argument() const {
    return declared_.template Of<RelayWireOf<T>>();
  }
  // The type a result of R is read with: a missing record reads as none.
  template <class R>
  const base::JsonTypeInfo<R>& Result() const {
    if constexpr (relay_detail::IsRecordOption<R>::value)
      return std::get<base::JsonTypeInfo<R>>(options_);
    else
      return declared_.template Of<R>();
  }

 private:
  typename Table::Declared declared_;
  typename Table::Optional options_;
};

// The types of one client class, resolved at the first call of any of its instances, once for every
// thread; a type the serialiser lacks fails that call, and every later one, before anything is sent.
template <class Types>
const Types& RelayTypesOnce() {
  static const Types types;
  return types;
}

// One port method as one relay call of `operation`: its result read with the class's types, its
// arguments written in order; a method without a result sends the call and reads nothing.
template <auto Method, class Types, class... A>
RelayTaskOf<Method> RelayMethodCall(const RelayPort& port, const Types& types,
                                    const RelayOperation& operation, base::CancellationToken cancellation,
                                    const A&... values) {
  using R = typename RelayMethod<Method>::Result;
  if constexpr (std::is_void_v<R>)
    return port.Send(operation, std::move(cancellation), Arg(values, types.template Argument<A>())...);
  else
    return port.Invoke(operation, types.template Result<R>(), std::move(cancellation),
                       Arg(values, types.template Argument<A>())...);
}

}  // namespace application
