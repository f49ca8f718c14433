/*
 * Checks how method signatures are parsed and how a MethodTable finds and calls methods by class,
 * name and signature. A call that cannot be completed gives an empty result, which differs from a
 * method that ran and returned a void value. The table tests share one adding method whose counter
 * shows whether a call reached its body.
 */
#include "platform/companion/method_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/companion/method_signature.h"

namespace companion {
namespace {

// In rows that are not valid, the parameters and result are only fillers; the loop moves on before
// comparing them.
struct SignatureCase {
    const char* descriptor;
    bool valid;
    std::vector<ValueKind> parameters;
    ValueKind result;
};

TEST(MethodSignature, ParsesTheKindsABridgeValueCarries) {
    // The refused rows include missing parentheses, a missing or surplus result, void as a
    // parameter, a long (J), a class name without its semicolon, and a class other than String.
    const SignatureCase cases[] = {
        {"()V", true, {}, ValueKind::Void},
        {"()Z", true, {}, ValueKind::Boolean},
        {"(I)V", true, {ValueKind::Int}, ValueKind::Void},
        {"(II)V", true, {ValueKind::Int, ValueKind::Int}, ValueKind::Void},
        {"(Ljava/lang/String;II)V",
         true,
         {ValueKind::String, ValueKind::Int, ValueKind::Int},
         ValueKind::Void},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         true,
         {ValueKind::String, ValueKind::String, ValueKind::String, ValueKind::Int},
         ValueKind::Void},
        {"(Z)Ljava/lang/String;", true, {ValueKind::Boolean}, ValueKind::String},
        {"", false, {}, ValueKind::Void},
        {"()", false, {}, ValueKind::Void},
        {"V", false, {}, ValueKind::Void},
        {"(V)V", false, {}, ValueKind::Void},
        {"(I", false, {}, ValueKind::Void},
        {"(I)", false, {}, ValueKind::Void},
        {"()VV", false, {}, ValueKind::Void},
        {"(J)V", false, {}, ValueKind::Void},
        {"(Ljava/lang/String)V", false, {}, ValueKind::Void},
        {"(Ljava/lang/Object;)V", false, {}, ValueKind::Void},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.descriptor);
        const auto parsed = MethodSignature::parse(c.descriptor);
        // Stops the test on a mismatch, so the lines below read the parsed value only if there is
        // one.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!parsed) continue;
        EXPECT_EQ(parsed->parameters, c.parameters);
        EXPECT_EQ(parsed->result, c.result);
    }
}

constexpr MethodId kAdd{"test/Calculator", "add", "(II)I"};

class MethodTableTest : public ::testing::Test {
  protected:
    MethodTable table;
    int calls = 0;

    void offerAdd() {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(table.add(kAdd, [this](const Arguments& a) {
            ++calls;
            return Value{std::get<int>(a[0]) + std::get<int>(a[1])};
        }));
    }
};

TEST_F(MethodTableTest, FindsAMethodOnlyByClassNameAndSignature) {
    offerAdd();
    EXPECT_EQ(table.call(kAdd, {2, 3}), Value{5});
    // These three calls each differ from kAdd in one part: class, name, then result type. The
    // count of 1 shows that none of them fell through to the near match.
    EXPECT_FALSE(table.call({"test/Other", "add", "(II)I"}, {2, 3}));
    EXPECT_FALSE(table.call({"test/Calculator", "sum", "(II)I"}, {2, 3}));
    EXPECT_FALSE(table.call({"test/Calculator", "add", "(II)V"}, {2, 3}));
    EXPECT_EQ(calls, 1);
}

TEST_F(MethodTableTest, ArgumentsThatDoNotFitTheSignatureNeverReachTheMethod) {
    offerAdd();
    // No argument, one too few, one too many, then a wrong kind in the second and in the first
    // place. The last shows that a bool is not converted to an int.
    const Arguments misfits[] = {{}, {2}, {2, 3, 4}, {2, std::string("3")}, {true, 3}};
    for (const auto& arguments : misfits) EXPECT_FALSE(table.call(kAdd, arguments));
    EXPECT_EQ(calls, 0);
}

TEST_F(MethodTableTest, AWrongResultKindOrAFailureYieldsNothing) {
    // The signature promises an int, so the string is dropped and not handed to the caller. The
    // same id can then be added again, this time with a body that throws; the exception must end
    // inside call().
    ASSERT_TRUE(table.add(kAdd, [](const Arguments&) { return Value{std::string("five")}; }));
    EXPECT_FALSE(table.call(kAdd, {2, 3}));
    ASSERT_TRUE(
        table.add(kAdd, [](const Arguments&) -> Value { throw std::runtime_error("down"); }));
    EXPECT_FALSE(table.call(kAdd, {2, 3}));
}

TEST_F(MethodTableTest, RefusesMalformedSignaturesAndEmptyMethods) {
    EXPECT_FALSE(
        table.add({"test/Calculator", "add", "(II"}, [](const Arguments&) { return Value{}; }));
    // An empty callable is refused when added, so it cannot fail later when called.
    EXPECT_FALSE(table.add(kAdd, Method{}));
    EXPECT_FALSE(table.contains(kAdd));
}

TEST_F(MethodTableTest, RemovingAClassKeepsTheOthers) {
    offerAdd();
    constexpr MethodId other{"test/Other", "ping", "()V"};
    ASSERT_TRUE(table.add(other, [](const Arguments&) { return Value{}; }));
    table.removeClass("test/Calculator");
    EXPECT_FALSE(table.contains(kAdd));
    EXPECT_TRUE(table.contains(other));
}

TEST_F(MethodTableTest, AMethodMayRemoveItselfWhileRunning) {
    // Clearing the table drops its entry for the very callable that is running. call() therefore
    // has to keep that callable alive until it returns, and must not rely on the entry afterwards.
    ASSERT_TRUE(table.add(kAdd, [this](const Arguments&) {
        table.clear();
        return Value{7};
    }));
    EXPECT_EQ(table.call(kAdd, {1, 1}), Value{7});
    EXPECT_FALSE(table.contains(kAdd));
}

}  // namespace
}  // namespace companion
