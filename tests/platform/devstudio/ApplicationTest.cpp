/*
 * Tests DevStudio::Application, the host object add-ins talk to. It issues add-in cookies and
 * takes each add-in's dispatch and glyph strips through SetAddInInfo. It records commands and
 * toolbar buttons, runs a command by calling its method by name on that dispatch, collects output
 * lines and fires IApplicationEvents at advised sinks. MODULE holds the resources, and its
 * address, made a long by instanceToLong, is the instance handle SetAddInInfo reads bitmaps
 * through. An add-in must be registered and have its information set before commands and buttons
 * are accepted. dropAddIn removes everything held under a cookie, and failures() plans calls to
 * fail by kind and ordinal.
 */
#include "Com_Bstr.h"
#include "Com_ResourceTable.h"
#include "DevStudio_Application.h"
#include "GlyphStripBitmap.h"
#include "HostObjects.h"

#include <gtest/gtest.h>

using DevStudio::Application;
using DevStudio::HostCall;

namespace {

// An add-in module's resources: two-glyph strips 103 (medium) and 102
// (large), and strips that are wrong in one way each.
const std::vector<unsigned char> MEDIUM = makeGlyphStripBitmap(32, 16);
// The width is the glyph count times the height: 32 by 16 and 64 by 32 are two glyphs each, while
// 48 by 16 makes three.
const std::vector<unsigned char> LARGE = makeGlyphStripBitmap(64, 32);
const std::vector<unsigned char> LOW = makeGlyphStripBitmap(32, 15);
const std::vector<unsigned char> DEEP = makeGlyphStripBitmap(32, 16, 8);
const std::vector<unsigned char> THREE = makeGlyphStripBitmap(48, 16);
// Starts like a bitmap but is not one, so parsing must refuse it.
const unsigned char GARBAGE[] = "BM not a bitmap";
// Ids 102 to 107 are bitmaps, with each faulty strip under an id of its own. Id 108 holds a valid
// strip under a non-bitmap type, so a lookup by type must reject it.
const Com::ResourceTable::Entry RESOURCES[] = {
    {RT_BITMAP, 103, MEDIUM.data(), MEDIUM.size()}, {RT_BITMAP, 102, LARGE.data(), LARGE.size()},
    {RT_BITMAP, 104, LOW.data(), LOW.size()},       {RT_BITMAP, 105, DEEP.data(), DEEP.size()},
    {RT_BITMAP, 106, THREE.data(), THREE.size()},   {RT_BITMAP, 107, GARBAGE, sizeof GARBAGE},
    {"REGISTRY", 108, MEDIUM.data(), MEDIUM.size()}};
const Com::ResourceTable MODULE(RESOURCES);
// The handle an add-in would pass as its instance. SetAddInInfo turns it back into the table to
// find the strips.
const long INSTANCE = instanceToLong(&MODULE);

// Name, button text, status bar text and tooltip, in that order, separated by newlines.
const char COMMAND_STRING[] = "Cmd\nButton\nStatus text.\nTooltip";

class ApplicationTest : public testing::Test
{
protected:
    // A registered add-in with its information set.
    long connect(CommandTarget& commands)
    {
        const long cookie = application->registerAddIn();
        // Medium strip 103 and large strip 102, the valid pair.
        EXPECT_EQ(application->SetAddInInfo(INSTANCE, &commands, 103, 102, cookie), S_OK);
        return cookie;
    }

    HRESULT addCommand(const std::string& commandString, const std::string& method, long glyph, long cookie,
                       VARIANT_BOOL* ok)
    {
        // The temporary Bstrs live until the end of the full expression, so their BSTRs stay valid
        // for the whole call.
        return application->AddCommand(Com::Bstr(commandString).get(), Com::Bstr(method).get(), glyph, cookie, ok);
    }

    HRESULT addButton(long type, const std::string& command, long cookie)
    {
        return application->AddCommandBarButton(type, Com::Bstr(command).get(), cookie);
    }

    // Declared first, so that they outlive the application holding them.
    CommandTarget target;
    CommandTarget otherTarget;
    Com::Ptr<Application> application = Application::create();
};

} // namespace

TEST_F(ApplicationTest, SetAddInInfoReadsBothStripsThroughTheInstanceHandleAndKeepsTheDispatch)
{
    const long cookie = application->registerAddIn();
    // A cookie well past the one just given, so the host has never issued it.
    const long unregistered = cookie + 100;
    struct Case
    {
        const char* what;
        long instance;
        bool withDispatch;
        long medium;
        long large;
        long cookie;
    };
    // Every case fails with E_INVALIDARG, stores no information and takes no reference on target,
    // so a refused call leaves nothing to release.
    const Case refused[] = {
        {"cookie the host never gave", INSTANCE, true, 103, 102, unregistered},
        {"cookie 0", INSTANCE, true, 103, 102, 0},
        {"no dispatch", INSTANCE, false, 103, 102, cookie},
        {"no instance handle", 0, true, 103, 102, cookie},
        {"missing medium strip", INSTANCE, true, 200, 102, cookie},
        {"missing large strip", INSTANCE, true, 103, 200, cookie},
        {"strips swapped", INSTANCE, true, 102, 103, cookie},
        {"15 pixels high", INSTANCE, true, 104, 102, cookie},
        {"8 bits per pixel", INSTANCE, true, 105, 102, cookie},
        {"three glyphs against two", INSTANCE, true, 106, 102, cookie},
        {"not a bitmap", INSTANCE, true, 107, 102, cookie},
        {"a resource of another type", INSTANCE, true, 108, 102, cookie},
    };
    for (const Case& c : refused)
    {
        IDispatch* commands = c.withDispatch ? &target : nullptr;
        EXPECT_EQ(application->SetAddInInfo(c.instance, commands, c.medium, c.large, c.cookie), E_INVALIDARG)
            << c.what;
        EXPECT_EQ(application->addInInfo(cookie), nullptr) << c.what;
        EXPECT_EQ(target.references.value(), 0u) << c.what;
    }

    EXPECT_EQ(application->SetAddInInfo(INSTANCE, &target, 103, 102, cookie), S_OK);
    const Application::AddInInfo* info = application->addInInfo(cookie);
    ASSERT_NE(info, nullptr);
    // The stored instance is the table the handle pointed to, and the stored dispatch holds one
    // reference.
    EXPECT_EQ(info->instance, &MODULE);
    EXPECT_EQ(info->commands.get(), &target);
    EXPECT_EQ(target.references.value(), 1u);
    // The strips are kept as read: the medium one 32 pixels wide and the large one 32 high.
    EXPECT_EQ(info->mediumGlyphs.width(), 32);
    EXPECT_EQ(info->largeGlyphs.height(), 32);

    // Dropping the add-in releases the dispatch and forgets its information.
    application->dropAddIn(cookie);
    EXPECT_EQ(target.references.value(), 0u);
    EXPECT_EQ(application->addInInfo(cookie), nullptr);
}

TEST_F(ApplicationTest, AddCommandRecordsTheFourFieldsMethodAndGlyph)
{
    const long cookie = connect(target);
    VARIANT_BOOL ok = VARIANT_FALSE;
    // Glyph 1 is the second and last glyph of a two-glyph strip.
    ASSERT_EQ(addCommand(COMMAND_STRING, "Run", 1, cookie, &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    ASSERT_EQ(application->commands().size(), 1u);
    const Application::Command& command = application->commands()[0];
    EXPECT_EQ(command.name, "Cmd");
    EXPECT_EQ(command.buttonText, "Button");
    EXPECT_EQ(command.statusBarText, "Status text.");
    EXPECT_EQ(command.tooltip, "Tooltip");
    EXPECT_EQ(command.method, "Run");
    EXPECT_EQ(command.glyph, 1);
    EXPECT_EQ(command.cookie, cookie);

    // Registered but given no SetAddInInfo, so it has no strips to check a glyph against.
    const long withoutInfo = application->registerAddIn();
    struct Case
    {
        const char* what;
        std::string commandString;
        std::string method;
        long glyph;
        long cookie;
    };
    // Each case breaks one rule. The rules are exactly four fields, a non-empty unused name, a
    // non-empty method without zero bytes, a glyph from 0 to 1 for the two-glyph strip, and a
    // cookie whose information is set.
    const Case refused[] = {
        {"three fields", "Other\nB\nS", "Run", 0, cookie},
        {"five fields", "Other\nB\nS\nT\nX", "Run", 0, cookie},
        {"no name", "\nB\nS\nT", "Run", 0, cookie},
        {"a name already taken", COMMAND_STRING, "Run", 0, cookie},
        {"no method", "Other\nB\nS\nT", "", 0, cookie},
        {"a zero byte in the method", "Other\nB\nS\nT", std::string("Run\0x", 5), 0, cookie},
        {"glyph past the strip", "Other\nB\nS\nT", "Run", 2, cookie},
        {"negative glyph", "Other\nB\nS\nT", "Run", -1, cookie},
        {"wrong cookie", "Other\nB\nS\nT", "Run", 0, cookie + 100},
        {"before SetAddInInfo", "Other\nB\nS\nT", "Run", 0, withoutInfo},
    };
    for (const Case& c : refused)
    {
        // Preset to VARIANT_TRUE, so each refusal must write VARIANT_FALSE.
        ok = VARIANT_TRUE;
        EXPECT_EQ(addCommand(c.commandString, c.method, c.glyph, c.cookie, &ok), E_INVALIDARG) << c.what;
        EXPECT_EQ(ok, VARIANT_FALSE) << c.what;
    }
    EXPECT_EQ(application->commands().size(), 1u);
    // A null ok pointer is refused with E_POINTER.
    EXPECT_EQ(addCommand("Other\nB\nS\nT", "Run", 0, cookie, nullptr), E_POINTER);
}

TEST_F(ApplicationTest, AButtonNeedsTheGlyphTypeAndACommandOfTheSameAddIn)
{
    const long cookie = connect(target);
    const long other = connect(otherTarget);
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(addCommand(COMMAND_STRING, "Run", 1, cookie, &ok), S_OK);
    ASSERT_EQ(addCommand("OtherCmd\nB\nS\nT", "Run", 0, other, &ok), S_OK);

    // Refused, with no button added: a type other than COMMAND_BAR_GLYPH_BUTTON, a command name
    // never registered, another add-in's command and an unissued cookie.
    EXPECT_EQ(addButton(2, "Cmd", cookie), E_INVALIDARG);
    EXPECT_EQ(addButton(COMMAND_BAR_GLYPH_BUTTON, "Unknown", cookie), E_INVALIDARG);
    EXPECT_EQ(addButton(COMMAND_BAR_GLYPH_BUTTON, "OtherCmd", cookie), E_INVALIDARG);
    EXPECT_EQ(addButton(COMMAND_BAR_GLYPH_BUTTON, "Cmd", cookie + 100), E_INVALIDARG);
    EXPECT_TRUE(application->buttons().empty());

    EXPECT_EQ(addButton(COMMAND_BAR_GLYPH_BUTTON, "Cmd", cookie), S_OK);
    ASSERT_EQ(application->buttons().size(), 1u);
    EXPECT_EQ(application->buttons()[0].command, "Cmd");
    // The button takes its glyph from its command.
    EXPECT_EQ(application->buttons()[0].glyph, 1);

    // Dropping one add-in leaves the other's registrations.
    application->dropAddIn(cookie);
    EXPECT_TRUE(application->buttons().empty());
    ASSERT_EQ(application->commands().size(), 1u);
    EXPECT_EQ(application->commands()[0].name, "OtherCmd");
}

TEST_F(ApplicationTest, ACommandRunsItsMethodByNameUntilItsAddInIsDropped)
{
    const long cookie = connect(target);
    VARIANT_BOOL ok = VARIANT_FALSE;
    // The method name is given in capitals. The run below still reaches the target's method.
    ASSERT_EQ(addCommand(COMMAND_STRING, "RUN", 0, cookie, &ok), S_OK);
    // Adding a command does not check that its method exists. The lookup fails only when the
    // command runs.
    ASSERT_EQ(addCommand("Missing\nB\nS\nT", "NoSuchMethod", 0, cookie, &ok), S_OK);

    EXPECT_EQ(application->runCommand("Cmd"), S_FALSE); // the method's own result
    EXPECT_EQ(target.runs, 1);
    // The dispatch's unknown-name error is passed back. An unregistered command name, including
    // another letter case of one, gives E_INVALIDARG.
    EXPECT_EQ(application->runCommand("Missing"), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(application->runCommand("cmd"), E_INVALIDARG);
    application->dropAddIn(cookie);
    // Once the add-in is dropped, its command is gone, and the target runs no more and holds no
    // references.
    EXPECT_EQ(application->runCommand("Cmd"), E_INVALIDARG);
    EXPECT_EQ(target.runs, 1);
    EXPECT_EQ(target.references.value(), 0u);
}

TEST_F(ApplicationTest, TheOutputWindowTakesEachTextWhole)
{
    const std::string withZero("a\0b", 3);
    // Each text becomes one line taken whole: the zero byte does not cut the second text, and a
    // null BSTR gives an empty line.
    EXPECT_EQ(application->PrintToOutputWindow(Com::Bstr("first").get()), S_OK);
    EXPECT_EQ(application->PrintToOutputWindow(Com::Bstr(withZero).get()), S_OK);
    EXPECT_EQ(application->PrintToOutputWindow(nullptr), S_OK);
    EXPECT_EQ(application->outputLines(), (std::vector<std::string>{"first", withZero, ""}));
}

TEST_F(ApplicationTest, AnswersItsInterfacesWithOneIdentityAndNoDispatchOfItsOwn)
{
    void* unknown = nullptr;
    void* container = nullptr;
    ASSERT_EQ(application->QueryInterface(IID_IUnknown, &unknown), S_OK);
    ASSERT_EQ(application->QueryInterface(IID_IConnectionPointContainer, &container), S_OK);
    void* viaContainer = nullptr;
    // The IUnknown reached through the container must equal the one taken from the application
    // directly.
    ASSERT_EQ(static_cast<IConnectionPointContainer*>(container)->QueryInterface(IID_IUnknown, &viaContainer), S_OK);
    EXPECT_EQ(unknown, viaContainer);
    Com::Ptr<IApplication> asApplication;
    EXPECT_EQ(asApplication.queryFrom(static_cast<IConnectionPointContainer*>(container)), S_OK);
    // Each successful query added a reference, so each is released here.
    static_cast<IUnknown*>(unknown)->Release();
    static_cast<IUnknown*>(viaContainer)->Release();
    static_cast<IConnectionPointContainer*>(container)->Release();
    void* none = nullptr;
    // The host does not answer the add-in interface.
    EXPECT_EQ(application->QueryInterface(IID_IDSAddIn, &none), E_NOINTERFACE);

    unsigned count = 0;
    DISPID id = 0;
    // The application's own IDispatch methods are not implemented and return E_NOTIMPL.
    EXPECT_EQ(asApplication->GetTypeInfoCount(&count), E_NOTIMPL);
    EXPECT_EQ(asApplication->GetTypeInfo(0, 0, nullptr), E_NOTIMPL);
    EXPECT_EQ(asApplication->GetIDsOfNames(IID_NULL, nullptr, 0, 0, &id), E_NOTIMPL);
    EXPECT_EQ(asApplication->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr), E_NOTIMPL);
}

TEST_F(ApplicationTest, TheEventsPointGivesCookiesNeverZeroAndFiresInAdviseOrder)
{
    Com::Ptr<IConnectionPoint> point;
    // Only IApplicationEvents has a point. The failed lookup leaves point empty.
    EXPECT_EQ(application->FindConnectionPoint(IID_IDispatch, point.out()), CONNECT_E_NOCONNECTION);
    EXPECT_FALSE(point);
    ASSERT_EQ(application->FindConnectionPoint(IID_IApplicationEvents, point.out()), S_OK);

    EventRecorder first;
    EventRecorder second;
    DWORD firstCookie = 0;
    DWORD secondCookie = 0;
    ASSERT_EQ(point->Advise(&first, &firstCookie), S_OK);
    ASSERT_EQ(point->Advise(&second, &secondCookie), S_OK);
    EXPECT_NE(firstCookie, 0u);
    EXPECT_NE(secondCookie, 0u);
    EXPECT_NE(firstCookie, secondCookie);
    EXPECT_EQ(application->eventSinkCount(), 2u);

    std::vector<std::string> order;
    // fireEvent calls the function once per sink, in advise order, and collects each result.
    const std::vector<HRESULT> results = application->fireEvent([&](IApplicationEvents& sink) {
        order.push_back(&sink == &first ? "first" : "second");
        return sink.WorkspaceOpen();
    });
    EXPECT_EQ(results, (std::vector<HRESULT>{S_OK, S_OK}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first.events, std::vector<std::string>{"WorkspaceOpen"});

    // A removed cookie used again, or cookie 0, reports no connection. Removing a connection
    // releases the sink's reference.
    EXPECT_EQ(point->Unadvise(firstCookie), S_OK);
    EXPECT_EQ(point->Unadvise(firstCookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Unadvise(0), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(first.references.value(), 0u);
    EXPECT_EQ(point->Unadvise(secondCookie), S_OK);
    EXPECT_EQ(application->eventSinkCount(), 0u);
}

TEST_F(ApplicationTest, ThePlannedCallFailsAndDoesNothingElse)
{
    const long cookie = connect(target);
    // The ordinals count every call since the application was created. connect's SetAddInInfo was
    // the first, so the later one below is the second. Calls planned without a code fail with
    // E_FAIL, as the checks show.
    application->failures().failCall(HostCall::AddCommand, 2, E_OUTOFMEMORY);
    application->failures().failCall(HostCall::PrintToOutputWindow, 1);
    application->failures().failCall(HostCall::Advise, 1);
    application->failures().failCall(HostCall::SetAddInInfo, 2);

    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(addCommand("One\nB\nS\nT", "Run", 0, cookie, &ok), S_OK);
    // The failing call records nothing and writes VARIANT_FALSE, yet it still counts, so three
    // calls are counted and the third succeeds.
    EXPECT_EQ(addCommand("Two\nB\nS\nT", "Run", 0, cookie, &ok), E_OUTOFMEMORY);
    EXPECT_EQ(ok, VARIANT_FALSE);
    EXPECT_EQ(addCommand("Three\nB\nS\nT", "Run", 0, cookie, &ok), S_OK);
    ASSERT_EQ(application->commands().size(), 2u);
    EXPECT_EQ(application->commands()[1].name, "Three");
    EXPECT_EQ(application->failures().callCount(HostCall::AddCommand), 3);

    EXPECT_EQ(application->PrintToOutputWindow(Com::Bstr("lost").get()), E_FAIL);
    EXPECT_TRUE(application->outputLines().empty());

    // The failed call keeps the information from connect rather than replacing or dropping it.
    EXPECT_EQ(application->SetAddInInfo(INSTANCE, &target, 103, 102, cookie), E_FAIL);
    EXPECT_EQ(target.references.value(), 1u); // the first registration stands

    Com::Ptr<IConnectionPoint> point;
    ASSERT_EQ(application->FindConnectionPoint(IID_IApplicationEvents, point.out()), S_OK);
    EventRecorder sink;
    // Preset to a non-zero value, so the failed Advise must write 0.
    DWORD cookieOfSink = 7;
    EXPECT_EQ(point->Advise(&sink, &cookieOfSink), E_FAIL);
    EXPECT_EQ(cookieOfSink, 0u);
    EXPECT_EQ(application->eventSinkCount(), 0u);
}
