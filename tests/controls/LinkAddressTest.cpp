#include "controls/LinkAddress.h"

#include <gtest/gtest.h>

TEST(LinkAddress, OpensOnlyWebAddresses)
{
    const struct {
        const char* address;
        bool openable;
    } cases[] = {{"https://halvorenlt.example.org/", true},
                 {"http://example.org/manual.html", true},
                 {"HTTPS://EXAMPLE.ORG", true},
                 {"HalvorenLT", false},
                 {"", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"mailto:someone@example.org", false},
                 {"ftp://example.org/", false},
                 {"smb://server/share", false},
                 {"https://", false},
                 {"/usr/bin/xterm", false}};
    for (const auto& c : cases)
        EXPECT_EQ(LinkAddress::isOpenable(QString::fromLatin1(c.address)), c.openable) << c.address;
}
