#pragma once
// Permissions as an ordinary user meets them. The superuser reads any folder
// and file whatever its permission bits, so a test that makes one unreadable
// runs the code it tests, while an OrdinaryUser lives, with the effective
// user and group of "nobody" (65534): folders made unreadable are then
// unreadable, for this process and the programs it starts. Under an ordinary
// user it changes nothing. Files and folders the code reads must be readable
// by others (the umask's usual 022 makes them so).

#include <sys/types.h>
#include <unistd.h>

namespace esp {

class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        // The group first: once the user is no longer the superuser it may
        // not change its group.
        switched_ = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
    }
    ~OrdinaryUser()
    {
        if (switched_ && ::seteuid(0) == 0)
            (void)::setegid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Whether permissions are now enforced: an ordinary user all along, or
    // the switch succeeded.
    bool enforced() const { return switched_ || ::geteuid() != 0; }

private:
    static constexpr uid_t Nobody = 65534;
    bool switched_ = false;
};

}  // namespace esp
