#pragma once

namespace table {

// What the table model needs of a checker: whose it is, and a way to ask it
// to lie down again when a bear-off is taken back. The match scene's 3D
// checker implements it; tests use a plain stand-in.
class checker_handle {
  public:
    virtual ~checker_handle() = default;

    // OWNER_USER or OWNER_RIVAL.
    virtual int get_owner() const = 0;
    // Turn back from the upright pose of a borne-off checker into the lying
    // pose of a checker on a point.
    virtual void lay_down() = 0;

  protected:
    checker_handle() = default;
    checker_handle(const checker_handle&) = default;
    checker_handle& operator=(const checker_handle&) = default;
};

}  // namespace table
