# wrong: raises a ValueError, not the program's own error
# fails: Raises OutOfStockError and leaves the stock
# says: Raise the program's own error
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    have = stock.get(item, 0)
    if have < amount:
        raise ValueError("not enough " + item)
    stock[item] = have - amount
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
