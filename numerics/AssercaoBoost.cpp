// Boost.Math checks some of its own steps with assertions, which would end
// the program. With BOOST_ENABLE_ASSERT_HANDLER (set for the whole library)
// a failed check becomes an exception instead, and every caller of Boost
// already turns those into its page's message or into a search of its own
// (a beta quantile whose Temme start falls outside [0, 1]).

#include <boost/assert.hpp>

#include <stdexcept>
#include <string>

namespace boost {

void assertion_failed(char const* expr, char const* function, char const*, long)
{
    throw std::logic_error(std::string(function) + ": " + expr);
}

void assertion_failed_msg(char const* expr, char const* msg, char const* function, char const*, long)
{
    throw std::logic_error(std::string(function) + ": " + expr + " (" + msg + ")");
}

} // namespace boost
