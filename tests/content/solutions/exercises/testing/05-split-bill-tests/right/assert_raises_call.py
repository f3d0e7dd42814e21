# right: assertRaises() with the function and its arguments, assertTrue() for the order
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
        self.assertEqual(split_bill(10, 2), [5, 5])

    def test_uneven(self):
        shares = split_bill(11, 3)
        self.assertEqual(shares, [4, 4, 3])
        self.assertTrue(shares[0] >= shares[-1])

    def test_alone(self):
        self.assertEqual(split_bill(999, 1), [999])

    def test_zero(self):
        self.assertEqual(split_bill(0, 1), [0])

    def test_nobody(self):
        self.assertRaises(ValueError, split_bill, 10, 0)


if __name__ == "__main__":
    unittest.main(exit=False)
