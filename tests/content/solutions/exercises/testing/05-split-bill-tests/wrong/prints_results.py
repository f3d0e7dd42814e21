# wrong: prints the shares to look at them, and asserts nothing
# fails: Your tests catch a split_bill() that drops the cents left over
# says: none of them noticed
import unittest


# Splits a bill of total_cents between people, in whole cents: everyone pays the same, except that the
# first people pay one cent more when the bill does not divide evenly. Fewer than 1 person is refused.
def split_bill(total_cents, people):
    if people < 1:
        raise ValueError("a bill needs at least one person")
    share = total_cents // people
    extra = total_cents % people
    shares = []
    for person in range(people):
        if person < extra:
            shares.append(share + 1)
        else:
            shares.append(share)
    return shares


class SplitBillTests(unittest.TestCase):
    def test_look(self):
        print(split_bill(1200, 4))
        print(split_bill(1000, 3))
        print(split_bill(1250, 1))
        print(split_bill(0, 4))


if __name__ == "__main__":
    unittest.main(exit=False)
