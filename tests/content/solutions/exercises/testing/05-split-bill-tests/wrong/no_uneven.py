# wrong: no bill that does not divide evenly
# fails: Your tests catch a split_bill() that drops the cents left over
# says: does not divide evenly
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
    def test_even(self):
        self.assertEqual(split_bill(1200, 4), [300, 300, 300, 300])

    def test_one_person(self):
        self.assertEqual(split_bill(1250, 1), [1250])

    def test_nothing_to_pay(self):
        self.assertEqual(split_bill(0, 4), [0, 0, 0, 0])

    def test_no_people(self):
        with self.assertRaises(ValueError):
            split_bill(1000, 0)


if __name__ == "__main__":
    unittest.main(exit=False)
