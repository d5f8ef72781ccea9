#pragma once

// The Boost.Math policy of every true value: errors are thrown (and turned
// into our messages by TVerdadeira), nothing is promoted to a wider type
// than the 80-bit real, and tiny results underflow quietly to denormals or
// 0 as the runtime's arithmetic does.

#include <boost/math/policies/policy.hpp>

namespace politica = boost::math::policies;

using PoliticaVerdadeira = politica::policy<
    politica::promote_float<false>, politica::promote_double<false>, politica::underflow_error<politica::ignore_error>,
    politica::denorm_error<politica::ignore_error>>;
